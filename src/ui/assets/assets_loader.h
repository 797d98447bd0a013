// Loading assets by address: the window manager and the scene steps ask it, and release what they no longer need.
#pragma once

#include "engine/async/task.h"
#include "engine/base/type_name.h"

#include <memory>
#include <string>

namespace plumerin {

class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;

    // The asset of type T at `address`, or none when nothing has that address. The load is tracked under the
    // address (also when it fails) until TryRelease.
    template <class T>
    Task<std::shared_ptr<T>> LoadAsync(std::string address) {
        auto asset = co_await LoadErased(TypeId::Of<T>(), std::move(address));
        co_return std::static_pointer_cast<T>(std::move(asset));
    }
    // Releases what is tracked under the address; nothing when nothing is.
    virtual void TryRelease(const std::string& address) = 0;

protected:
    // An asset of exactly `type`, or none.
    virtual Task<std::shared_ptr<void>> LoadErased(TypeId type, std::string address) = 0;
};

}  // namespace plumerin
