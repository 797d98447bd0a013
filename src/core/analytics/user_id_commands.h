// Start-up steps that hand the signed-in user id (or the placeholder) to analytics, crash reports and attribution.
#pragma once

#include "core/authentication/user_authenticator.h"
#include "engine/di/command.h"
#include "engine/services/analytics/event_providers.h"
#include "engine/services/crash_reports/crash_report_provider.h"

namespace plumerin {

// Three start-up commands, each reading the user id from the authenticator and handing it to one
// service. The id is read when the command executes, not when it is built, so a command that runs
// before the sign-in result is in place passes on whatever the authenticator holds then. The
// commands share no state and do not depend on each other's order.
class SetupFirebaseUserIDAnalyticsCommand final : public Command {
public:
    SetupFirebaseUserIDAnalyticsCommand(IUserAuthenticator& authenticator, IAnalyticsProvider& analytics)
        : _authenticator(authenticator), _analytics(analytics) {}

protected:
    Task<void> Execute() override {
        const auto& id = _authenticator.GetUserAuthInfo().UserID;
        _analytics.SetUserId(id);
        // The same id goes out a second time as a user property, so it is available under a named
        // key too.
        _analytics.SetUserProperty("person_id", id);
        return CompletedTask();
    }

private:
    IUserAuthenticator& _authenticator;
    IAnalyticsProvider& _analytics;
};

class SetupCrashlyticsUserIDCommand final : public Command {
public:
    SetupCrashlyticsUserIDCommand(IUserAuthenticator& authenticator, CrashReportProvider& reports)
        : _authenticator(authenticator), _reports(reports) {}

protected:
    Task<void> Execute() override {
        _reports.SetUserId(_authenticator.GetUserAuthInfo().UserID);
        // The work is done before this point, so the task is returned already completed and there
        // is nothing to wait for.
        return CompletedTask();
    }

private:
    IUserAuthenticator& _authenticator;
    CrashReportProvider& _reports;
};

class SetupAppsflyerUserIDAnalyticsCommand final : public Command {
public:
    SetupAppsflyerUserIDAnalyticsCommand(IUserAuthenticator& authenticator, IAttributionProvider& attribution)
        : _authenticator(authenticator), _attribution(attribution) {}

protected:
    Task<void> Execute() override {
        // Revenue records logged before this call are sent without this id having been set by the
        // command.
        _attribution.SetCustomerUserId(_authenticator.GetUserAuthInfo().UserID);
        return CompletedTask();
    }

private:
    IUserAuthenticator& _authenticator;
    IAttributionProvider& _attribution;
};

}  // namespace plumerin
