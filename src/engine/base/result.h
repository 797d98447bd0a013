// Result<T>: a value or the text of why there is none, for failures that are expected and reported, not thrown.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace plumerin {

// Converts to any Result: `return Failure{"cannot read " + name};`.
struct Failure {
    std::string Message;
};

template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.Message)) {}

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Throws std::runtime_error with the error text when there is no value: a caller that is sure may skip the check.
    const T& Value() const& { return Checked(*this); }
    T& Value() & { return Checked(*this); }
    T Value() && { return std::move(Checked(*this)); }
    // Empty when there is a value.
    const std::string& Error() const { return _error; }

private:
    template <class Self>
    static auto& Checked(Self& self) {
        if (!self._value) throw std::runtime_error(self._error);
        return *self._value;
    }

    std::optional<T> _value;
    std::string _error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _error(std::move(failure.Message)), _failed(true) {}

    bool Ok() const { return !_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }

private:
    std::string _error;
    bool _failed = false;
};

}  // namespace plumerin
