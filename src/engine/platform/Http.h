#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Web requests that advance a little every frame and never hold one up. The network is untouched until the first.
namespace Http {

/// Names and values, in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

struct Answer {
    bool isDone = false;
    /// Nothing after a network failure, a time-out, a certificate that does not verify or an error status.
    std::optional<std::string> body;
};

/// Posts a URL-encoded form to an http or https address. The request goes on even if nobody keeps its answer.
std::shared_ptr<const Answer> PostForm(const std::string& url, const Form& form, int timeoutSeconds);

/// Advances the requests under way, without waiting.
void Poll();
bool IsBusy();
/// Gives the requests under way up to two seconds to finish, then drops them.
void Shutdown();

}  // namespace Http
