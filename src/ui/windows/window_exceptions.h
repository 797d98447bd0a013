// The faults of asking for windows.
#pragma once

#include <stdexcept>

namespace plumerin {

// The requested type is not a window type.
class WindowNotAvailableException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For windows with parameters that must have them.
class WindowParametersNullException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowParametersOfWrongTypeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace plumerin
