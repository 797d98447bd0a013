/*
 * Logs the opening record's text between two rules of 29 equals signs, or the struct's default
 * text when no record was given.
 */
#include "home/notices/notice_windows.h"

#include "engine/base/log.h"

namespace plumerin {

Task<void> TestWindowWithParameters::OnWindowOpened() {
    const std::string rule(29, '=');
    LogInfo(rule);
    LogInfo(WindowParameters().value_or(TestWindowWithParametersParameters{}).testParameter);
    LogInfo(rule);
    return UIWindowWithParams::OnWindowOpened();
}

}  // namespace plumerin
