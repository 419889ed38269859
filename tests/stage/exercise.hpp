#pragma once

#include "platform/painter.hpp"
#include "stage/stage.hpp"

namespace latchwick {

inline void setInMotion(Clip& clip) {
    clip.gotoAndPlay(2);
    clip.setText("90");
    clip.on(Event::click, [] {});
    for (const auto& child : clip.children()) setInMotion(*child);
}

/// Reads a package's contents as if their checksum were right, and does to each view what the game would.
inline void exercise(std::string_view contents) {
    const auto package = std::make_shared<const Package>(decodePackage(sealPackage(contents)));
    Silence silence;
    Stage stage(silence);
    Painter painter(80, 48);
    for (const Node& view : package->views) {
        Clip& clip = stage.root().add(package, view.name);
        painter.paint(stage.root());
        setInMotion(clip);
        clip.setGlow(true);
        stage.advance(frameTime(2));
        stage.press(clip.bounds().centre());
        painter.paint(stage.root());
        clip.remove();
    }
}

}  // namespace latchwick
