// The control: its parent and form, bounds and client coordinates, alignment, text, colour,
// font, enabled and visible state, and the caption that follows the name.
#include "platform/controls/Controls.h"

#include "platform/controls/ControlsInternal.h"
#include "platform/controls/Forms.h"
#include "platform/rtl/SysUtils.h"

using controls_internal::CaptureControl;

namespace {

// Keeps one control's state in step with its parent and its window. Setters compare first, store
// the value, then call a changed hook that repaints by default. Bounds go through ChangeBounds to
// TakeBounds, which repaints and realigns, and Resize follows a change of size. Font and colour
// have two paths, one for a value of the control's own and one for the parent's, and FParentFont
// and FParentColor tell which is in force. While a stored form is read, OnResize and the caption's
// following of the name are held back, and Loaded then takes the parent's font and colour.
constexpr size_t MaxTextLength = 255;

} // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>())
{
    // A change made to the font from outside ends following the parent's. The flag marks the
    // changes that TakeParentFont makes itself, which must leave FParentFont set. FontChanged runs
    // in both cases.
    FFont->OnChange = [this](TObject*) {
        if (!FTakingParentFont)
            FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    Destroying();
    // The global pointer must not outlive the control it names, or later capture tests would
    // compare against a destroyed object.
    if (CaptureControl == this)
        CaptureControl = nullptr;
    SetParent(nullptr);
}

TClass TControl::StaticClassType()
{
    static const TClassInfo info(
        "TControl", "Controls", TComponent::StaticClassType(), FactoryOf<TControl>(),
        {
            Property("Left", IntegerTypeInfo, &TControl::Left, &TControl::SetLeft),
            Property("Top", IntegerTypeInfo, &TControl::Top, &TControl::SetTop),
            Property("Width", IntegerTypeInfo, &TControl::Width, &TControl::SetWidth),
            Property("Height", IntegerTypeInfo, &TControl::Height, &TControl::SetHeight),
            Property("Cursor", TCursorTypeInfo, &TControl::Cursor, &TControl::SetCursor, DefaultValue(crDefault)),
            Property("Hint", StringTypeInfo, &TControl::Hint, &TControl::SetHint),
            Public(Property("Text", TCaptionTypeInfo, &TControl::Text, &TControl::SetText)),
            Public(Property("Enabled", BooleanTypeInfo, &TControl::Enabled, &TControl::SetEnabled)),
            Public(Property("Visible", BooleanTypeInfo, &TControl::Visible, &TControl::SetVisible)),
        });
    return &info;
}

// The walk up from the new parent finds a cycle before anything is changed, so the exception
// leaves the control where it was. FParent is not written here; the change is left to
// RemoveControl and InsertControl.
void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    for (TWinControl* p = parent; p; p = p->Parent())
        if (p == this)
            throw EInvalidOperation("A control cannot be its own parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

// A value that is not a windowed control, nullptr included, leaves the present parent in place.
void TControl::SetParentComponent(TComponent* value)
{
    if (auto* parent = dynamic_cast<TWinControl*>(value))
        SetParent(parent);
}

// The climb starts at the control itself, so a form without a parent answers itself. An outermost
// parent that is no form gives nullptr.
TCustomForm* TControl::GetParentForm() const
{
    const TControl* control = this;
    while (control->FParent)
        control = control->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    if (ChangeBounds(left, top, width, height))
        Resize();
}

// Both the old and the new area are invalidated, so the place the control left is painted too.
// Moving a 50 by 20 control from (10, 10) to (30, 10) invalidates (10, 10, 60, 30) and (30, 10,
// 80, 30) and answers false, so OnResize stays silent.
bool TControl::TakeBounds(int16_t left, int16_t top, int16_t width, int16_t height, bool repaint)
{
    TRect before = BoundsRect();
    // Compared before the fields are overwritten; afterwards the old size is gone.
    bool sized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FVisible && repaint) {
        InvalidateArea(before);
        InvalidateArea(BoundsRect());
    }
    if (FParent && FAlign != alNone)
        FParent->Realign();
    return sized;
}

// Adds the frame's width to the wanted client width. With Width 100 and ClientWidth 96, asking for
// 200 sets Width to 204.
void TControl::SetClientWidth(int16_t value) { SetWidth(int16_t(value + FWidth - ClientWidth())); }

void TControl::SetClientHeight(int16_t value) { SetHeight(int16_t(value + FHeight - ClientHeight())); }

// Sums the positions up the parent chain. The outermost control contributes its own Left and Top,
// which makes the result usable as a screen position.
TPoint TControl::ClientOrigin() const
{
    if (!FParent)
        return TPoint{FLeft, FTop};
    TPoint p = FParent->ClientOrigin();
    return TPoint{p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint point) const
{
    TPoint origin = ClientOrigin();
    return TPoint{origin.X + point.X, origin.Y + point.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const
{
    TPoint origin = ClientOrigin();
    return TPoint{point.X - origin.X, point.Y - origin.Y};
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign)
        return;
    FAlign = value;
    if (FParent)
        FParent->Realign();
}

void TControl::SetText(const std::string& value)
{
    // Cut before the comparison, so a longer text whose first 255 characters equal the present
    // text counts as no change.
    std::string text = value.substr(0, MaxTextLength);
    if (text == FText)
        return;
    FText = std::move(text);
    TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

void TControl::SetColor(TColor value)
{
    // Cleared before the early return: setting the colour the control already shows still makes it
    // the control's own.
    FParentColor = false;
    if (value == FColor)
        return;
    FColor = value;
    ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::FontChanged() { Invalidate(); }

// Turning this off keeps the colour last taken; turning it on takes the parent's at once, if there
// is a parent.
void TControl::SetParentColor(bool value)
{
    if (value == FParentColor)
        return;
    FParentColor = value;
    if (value)
        TakeParentColor();
}

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value)
        TakeParentFont();
}

void TControl::TakeParentFont()
{
    if (!FParent || !FParentFont)
        return;
    // Assign fires the font's OnChange, which would otherwise clear FParentFont. The flag is reset
    // on an exception as well, or later changes of the control's own would be mistaken for the
    // parent's.
    FTakingParentFont = true;
    try {
        FFont->Assign(FParent->Font());
    } catch (...) {
        FTakingParentFont = false;
        throw;
    }
    FTakingParentFont = false;
}

void TControl::TakeParentColor()
{
    if (!FParent || !FParentColor || FColor == FParent->Color())
        return;
    // Written directly, because SetColor would clear FParentColor.
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    // Invalidate does nothing for a hidden control, so hiding must invalidate before the flag
    // drops and showing after it is set.
    if (!value)
        Invalidate();
    FVisible = value;
    if (value)
        Invalidate();
    auto* self = dynamic_cast<TWinControl*>(this);
    // A control being designed keeps its window shown, whatever its Visible says.
    if (self && self->HandleAllocated() && !ComponentState().Contains(csDesigning))
        ShowWindow(self->FHandle, value ? SW_SHOW : SW_HIDE);
    // An aligned control gives up or claims its strip of the parent, so its siblings have to be
    // placed again.
    if (FParent && FAlign != alNone)
        FParent->Realign();
    // The focus does not stay on a control that went out of sight.
    if (self && !value && FParent)
        if (TCustomForm* form = GetParentForm())
            form->DefocusControl(self);
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible)
            return false;
    return true;
}

void TControl::Resize()
{
    if (OnResize && !ComponentState().Contains(csLoading))
        OnResize(this);
}

void TControl::ChangeName(const std::string& newName)
{
    // Not while a stored form is read: its stored caption comes after the name.
    bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && FText == Name();
    TComponent::ChangeName(newName);
    if (follow)
        SetText(newName);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    if (FParent) {
        TakeParentFont();
        TakeParentColor();
    }
}
