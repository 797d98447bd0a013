// The error of a binding that is missing, circular or fails to build; its text names the whole chain.
#pragma once

#include <stdexcept>
#include <string>

namespace plumerin {

class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace plumerin
