/*
 * Walks the process's open descriptors, asks the kernel which are listening sockets and calls
 * listen again on those bound to the port. It must run once the server is listening; earlier there
 * is nothing to find.
 */
#include "server/ListenBacklog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace server {

bool WidenListenBacklog(int port, int backlog) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const int highest = limit.rlim_cur == RLIM_INFINITY ? 65536 : static_cast<int>(limit.rlim_cur);
  bool widened = false;
  // Descriptors 0 to 2 are the standard streams. The walk goes on after a match, so separate IPv4
  // and IPv6 sockets are both widened.
  for (int fd = 3; fd < highest && fd < 65536; ++fd) {
    int listening = 0;
    socklen_t length = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening) continue;
    sockaddr_storage address{};
    socklen_t addressLength = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0) continue;
    // Stays -1 for other address families, which matches no real port.
    int boundPort = -1;
    if (address.ss_family == AF_INET)
      boundPort = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    else if (address.ss_family == AF_INET6)
      boundPort = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    // Calling listen again on a listening socket only changes its backlog.
    if (boundPort == port && ::listen(fd, backlog) == 0) widened = true;
  }
  return widened;
}

}  // namespace server
