/*
 * Implements IShare by driving Android's Intent class over a Java bridge. Callers see just the two
 * share methods; the private helpers build the intent, fill it and start it.
 */
#pragma once

#include "services/native/IJavaBridge.h"
#include "services/share/IShare.h"

/// Opens Android's share sheet.
class ShareAndroidClass final : public IShare {
public:
    explicit ShareAndroidClass(IJavaBridge& java) : m_java(java) {}

    void ShareText(const std::string& title, const std::string& contents) override;
    void ShareImageWithText(const std::string& title, const std::string& contents,
                            const std::string& imagePath) override;

private:
    JavaValue MakeIntent(const std::string& type, const std::string& title, const std::string& contents);
    void PutExtra(const JavaValue& intent, std::string_view name, const JavaValue& value);
    void StartChooser(const JavaValue& intent);

    // Borrowed, not owned: the bridge must outlive this object.
    IJavaBridge& m_java;
};
