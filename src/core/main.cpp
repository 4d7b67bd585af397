/*
 * Runs the application and passes its result on as the exit code.
 */
#include "core/Application.h"

int main() {
    Application application;
    return application.run();
}
