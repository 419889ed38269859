#pragma once

#include <optional>
#include <string>
#include <variant>

namespace latchwick {

/// Numbers and truth values under text keys: a working copy that goes to storage on request.
class Store {
public:
    /// What a hand or an accident has put there in place of a number or a truth value.
    struct Foreign {};
    using Value = std::variant<double, bool, Foreign>;

    virtual ~Store() = default;

    virtual std::optional<Value> get(const std::string& key) const = 0;
    virtual void setNumber(const std::string& key, double value) = 0;
    virtual void setFlag(const std::string& key, bool value) = 0;
    /// Writes the whole working copy in one step. The store itself reports a failure.
    virtual void flush() = 0;
};

}  // namespace latchwick
