#pragma once
// For tests only, which serve their files from a plain web server on this machine: the
// downloads then also take http addresses on the loopback interface (127.0.0.1, ::1,
// localhost). No setting, argument or environment variable reaches it; the program never calls
// it, and a reset of the program-wide state switches it off again.

namespace velmo::services {

void allow_plain_http_on_loopback_for_tests(bool allowed);

} // namespace velmo::services
