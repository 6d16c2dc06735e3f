#pragma once

namespace server {

// The packaged cpp-httplib listens with a backlog of 5 connections, so a burst of clients has
// its connection attempts dropped and retried a second later. Finds this process's listening
// socket on `port` and lets it queue `backlog` connections. False when no such socket is found.
bool WidenListenBacklog(int port, int backlog = 1024);

}  // namespace server
