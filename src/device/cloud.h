// The cloud services behind push messages and links into the application.
#pragma once

#include <string>
#include <vector>

#include "device/answer.h"

namespace rivelane {

enum class DependencyStatus { Available, Unavailable, UpdateRequired };

struct ShortLink {
  std::string url;
  std::vector<std::string> warnings;
};

class Cloud {
 public:
  virtual ~Cloud() = default;

  // Looks for what the services need on the phone, and mends what it can.
  virtual void CheckDependencies(Answer<DependencyStatus> answer) = 0;
  // Once they are available.
  virtual void Start() = 0;

  // Each has one listener, or none if it is empty. What comes while there is none, such as the link
  // that launched the application, waits for the next.
  virtual void SetTokenListener(Answer<std::string> listener) = 0;
  virtual void SetLinkListener(Answer<std::string> listener) = 0;

  // The short link's path is too long to guess.
  virtual void Shorten(const std::string& url, Answer<TaskResult<ShortLink>> answer) = 0;
};

}  // namespace rivelane
