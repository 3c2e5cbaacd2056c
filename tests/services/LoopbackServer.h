#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real web server on this machine, which notes every post it gets.
class LoopbackServer {
public:
    /// `Untrusted` speaks https with a certificate that it signed itself.
    enum class Manner { Answers, Fails, Stalls, Untrusted };

    struct Post {
        std::string target;
        std::string contentType;
        std::string body;
    };

    explicit LoopbackServer(Manner manner = Manner::Answers);
    ~LoopbackServer();

    const std::string& Url() const { return m_url; }
    std::vector<Post> Posts() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
    std::string m_url;
};
