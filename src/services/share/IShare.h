#pragma once

#include <string>

/// A platform's way of handing something to another application. It reports nothing back.
class IShare {
public:
    virtual ~IShare() = default;

    virtual void ShareText(const std::string& title, const std::string& contents) = 0;
    virtual void ShareImageWithText(const std::string& title, const std::string& contents,
                                    const std::string& imagePath) = 0;
};
