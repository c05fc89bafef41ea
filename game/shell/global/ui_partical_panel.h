// UIParticalPanel: a plain panel whose template carries particle effects drawn over the UI.
#pragma once
#include "framework/ui/abstract_panel.h"

class UIParticalPanel : public Velorn::AbstractPanel {};

// The template at the loose-file path of the registration "Common/UIParticalPanel".
void RegisterUIParticalPanelTemplate();
