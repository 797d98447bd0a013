// An asset loader for a game that ships everything packed: no address resolves, so every window comes from the
// packed templates. It stands until the downloadable content loader takes its place.
#pragma once

#include "ui/assets/assets_loader.h"

#include <set>

namespace plumerin {

class PackedOnlyAssetsLoader final : public IAssetsLoader {
public:
    void TryRelease(const std::string& address) override { _tracked.erase(address); }

protected:
    Task<std::shared_ptr<void>> LoadErased(TypeId /*type*/, std::string address) override {
        _tracked.insert(std::move(address));
        return FromResult(std::shared_ptr<void>());
    }

private:
    std::set<std::string> _tracked;
};

}  // namespace plumerin
