// The player's current name and the rules a chosen name must meet.
#pragma once

#include "economy/profile/profile_settings.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

struct UsernameValidationInfo {
    bool ValidityVerified = false;
    UsernameInvalidityReasons InvalidityReason = UsernameInvalidityReasons::Unknown;
    bool operator==(const UsernameValidationInfo&) const = default;
};

// White space as Unicode defines it (U+0020, tabs and line ends, U+00A0, U+3000, ...).
bool IsUnicodeWhiteSpace(char32_t character);

class IUsernameHandler {
public:
    virtual ~IUsernameHandler() = default;
    virtual const std::string& CurrentUsername() const = 0;
    virtual void SetCurrentUsername(std::string username) = 0;
    // The first rule the name breaks, in this order: too long, only white space (or empty), a forbidden word,
    // too short. The name is taken as typed, spaces at its ends included.
    virtual UsernameValidationInfo TryVerifyChosenUsername(std::string_view username) const = 0;
};

class UsernameHandler final : public IUsernameHandler {
public:
    explicit UsernameHandler(std::shared_ptr<UserDataSettings> settings) : _settings(std::move(settings)) {}

    const std::string& CurrentUsername() const override { return _currentUsername; }
    void SetCurrentUsername(std::string username) override { _currentUsername = std::move(username); }
    UsernameValidationInfo TryVerifyChosenUsername(std::string_view username) const override;

private:
    std::shared_ptr<UserDataSettings> _settings;
    std::string _currentUsername;
};

}  // namespace plumerin
