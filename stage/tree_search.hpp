#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace latchwick {

/// The one meaning of a path, for clips and for the nodes they are made from: each of its dotted names is looked for
/// at any depth, the shallowest first.
template <class T>
T* findByPath(T& root, std::string_view path, auto childrenOf, auto nameOf) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    if (name.empty()) return nullptr;

    std::vector<T*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (auto& held : std::invoke(childrenOf, *queue[next])) {
            if constexpr (requires { held.get(); }) {
                queue.push_back(held.get());
            } else {
                queue.push_back(&held);
            }
            T& child = *queue.back();
            if (std::invoke(nameOf, child) != name) continue;
            return dot == std::string_view::npos ? &child : findByPath(child, path.substr(dot + 1), childrenOf, nameOf);
        }
    }
    return nullptr;
}

}  // namespace latchwick
