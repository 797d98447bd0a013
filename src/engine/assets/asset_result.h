// The outcome of an asset operation: a value, or an error text that names the asset and the fault.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace plumerin {

struct AssetError {
    std::string Message;
};

template <class T>
class AssetResult {
public:
    AssetResult(T value) : _state(std::move(value)) {}
    AssetResult(AssetError error) : _state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return std::get<T>(_state);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<T>(std::move(_state));
    }
    // Empty when the operation succeeded.
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<AssetError>(_state).Message;
    }

private:
    std::variant<T, AssetError> _state;
};

}  // namespace plumerin
