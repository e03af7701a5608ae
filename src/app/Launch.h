#pragma once

#include <functional>

class ClientWindow;

/// Starts a client program: reads the command line and the settings, shows the client's
/// window and runs until it closes. A bad command line, a missing settings file or a
/// malformed value ends the start with one line on standard error and exit code 2.
/// attach, when given, is handed the shown window before the event loop starts.
int launchClient(int argc, char** argv, const std::function<void(ClientWindow&)>& attach = {});
