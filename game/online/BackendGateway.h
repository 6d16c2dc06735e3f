#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace game {

// What the cloud profile asks of the backend client. Answers arrive on the frame loop's thread.
// A request the client refuses outright (the usual case: no login has completed yet) throws
// BackendRefusal with the client's own failure text.
class BackendGateway {
 public:
  virtual ~BackendGateway() = default;

  // One user-data entry, key -> value.
  virtual void UpdateUserData(const std::string& key, const std::string& value,
                              std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
  // onSuccess gets the answer's text form, onFailure the name of the error code.
  virtual void UpdateUserTitleDisplayName(const std::string& displayName,
                                          std::function<void(const std::string&)> onSuccess,
                                          std::function<void(const std::string&)> onFailure) = 0;
};

struct BackendRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The client's failure text for a request made before any login has completed.
inline constexpr const char* kNotLoggedInText = "Must be logged in to call this method";

// A backend that nobody has logged in to: every request is refused at once, before anything is
// sent. It stands in until the backend client is wired.
class NotLoggedInBackend : public BackendGateway {
 public:
  void UpdateUserData(const std::string&, const std::string&, std::function<void()>,
                      std::function<void()>) override {
    throw BackendRefusal(kNotLoggedInText);
  }
  void UpdateUserTitleDisplayName(const std::string&, std::function<void(const std::string&)>,
                                  std::function<void(const std::string&)>) override {
    throw BackendRefusal(kNotLoggedInText);
  }
};

}  // namespace game
