#pragma once

#include <functional>

// The road from the program's entry point to the event loop and back out.
namespace Startup {

// The whole run: creates the application, starts it, runs the event loop
// until the application quits, and releases everything. `beforeLoop`, when
// given, runs once the application is open and its main window shown, just
// before the event loop starts (for tests that drive the real program).
int Run(int argc, char **argv, const std::function<void()> &beforeLoop = {});

// The start-up proper: Startup(), the application's opening step, then the
// event loop; returns the loop's exit code.
int Main(const std::function<void()> &beforeLoop = {});

// Builds the application object, its menu bar, the command table and the main window.
void Startup();
// The application declares no document types.
void InitFileTypes();
// Creates the application object, installs the menu bar and registers the
// object as the application.
void NewAppInstance();
// Binds the menu commands to the application's handlers by item name.
void ApplicationAddMenuHandlers();
// Creates the main window.
void MakeDefaultView();
// Creates and opens the application: Startup() then App::Event_Open(), and
// shows the main window.
void OpenApplication();

} // namespace Startup
