// Plumerin's entry point.
#include "engine/base/log.h"

int main() {
    plumerin::LogInfo("Plumerin");
    return 0;
}
