// Every window of the game by its type name, with a way to open it: the driver's `open` command reads this table.
#pragma once

#include "ui/windows/ui_handler.h"

#include <functional>
#include <string>
#include <vector>

namespace plumerin {

// Opens one window through the window manager; ends when it is open.
using WindowOpener = std::function<Task<void>(UIHandler& windows)>;

struct WindowOpenerEntry {
    std::string Name;
    WindowOpener Open;
};

namespace detail {
template <class T>
Task<void> Discard(Task<std::shared_ptr<T>> opening) {
    co_await opening;
}
}  // namespace detail

// A window that takes no record.
template <class TWindow>
WindowOpenerEntry OpenerOf() {
    return {std::string(TypeId::Of<TWindow>().ShortName()),
            [](UIHandler& windows) { return detail::Discard(windows.CreateWindow<TWindow>()); }};
}

// A window that takes a record, opened with this sample of it.
template <class TWindow, class TParams>
WindowOpenerEntry OpenerOf(TParams sample) {
    return {std::string(TypeId::Of<TWindow>().ShortName()),
            [sample](UIHandler& windows) { return detail::Discard(windows.CreateWindowWithParams<TWindow>(sample)); }};
}

// One line per window type of the game.
std::vector<WindowOpenerEntry> GameWindowOpeners();

}  // namespace plumerin
