// The editor's page tabs: one tab for each open module, the active one raised and joined to
// the page below; a press on a tab makes it the active one.
#pragma once

#include "platform/classes/StringList.h"
#include "platform/controls/Controls.h"

#include <memory>

class TModuleTabs : public TCustomControl {
public:
    explicit TModuleTabs(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The tabs' captions; changing them repaints.
    TStrings* Tabs() const { return FTabs.get(); }
    // -1 when there is no tab. EListError beyond the tabs.
    int16_t TabIndex() const { return FTabIndex; }
    void SetTabIndex(int16_t value);
    // Where a tab lies in client coordinates; empty for an index without a tab.
    TRect TabRect(int index);

    // After a press made another tab the active one.
    TNotifyEvent OnChange;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void Paint() override;

private:
    std::unique_ptr<TStringList> FTabs;
    int16_t FTabIndex = -1;
};
