/*
 * Labels the notice when it is activated, then waits m_seconds and destroys its own node, so
 * whoever opened it need not close it.
 */
#include "services/share/ShareNotice.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "shell/translation/TranslateManager.h"

REGISTER_COMPONENT(ShareNotice, m_text, m_seconds);

void ShareNotice::OnActivate() {
    SetLabel(m_text, "Share_Copied");
    Start(WaitClose());
}

Routine ShareNotice::WaitClose() {
    co_await RealSeconds(m_seconds);
    GetNode().Destroy();
}
