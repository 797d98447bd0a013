/*
 * Rethrows a stored exception to sort it by type, logging cancellations at debug level and
 * everything else as an error.
 */
#include "engine/async/task.h"

#include "engine/base/log.h"

#include <string>

namespace plumerin::detail {

void ReportUnobservedTaskError(std::exception_ptr error) noexcept {
    try {
        // OperationCancelled derives from std::exception, so its handler has to come first.
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        LogDebug("A detached task ended by cancellation");
    } catch (const std::exception& exception) {
        LogError(std::string("Unhandled error in a detached task: ") + exception.what());
    } catch (...) {
        LogError("Unhandled error in a detached task: unknown error");
    }
}

}  // namespace plumerin::detail
