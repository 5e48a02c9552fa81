/*
 * Set-up only fetches the template and keeps it in `view`; instantiating it is left to others.
 */
#include "framework/KVXUIManager/KVXResourceView.h"

#include "framework/TemplateResources.h"

namespace KVXUIManager {

void KVXResourceView::InitView() {
    view = TemplateResources::Load(pathResource);
    if (!view.valid()) engine::Log::Warning("KVXResourceView: no template at \"" + pathResource + "\"");
}

}  // namespace KVXUIManager
