/*
 * Implements a button with a glyph whose Kind presets caption, modal result, default and cancel
 * roles and picture together. SetKind applies the presets, while Kind compares the present state
 * with them and answers bkCustom once they differ. FModifiedGlyph links the two: SetGlyph raises
 * it and SetKind lowers it when it installs the kind's own picture. PaintFace leaves the drawing
 * of glyph and caption to FGlyph.
 */
#include "platform/controls/Buttons.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner)
{
    SetBounds(0, 0, 89, 33);
    FGlyph.OnChange = [this](TObject*) { Invalidate(); };
}

// The callback captures this, so it is detached before the members and the base class are torn
// down.
TBitBtn::~TBitBtn() { FGlyph.OnChange = nullptr; }

TClass TBitBtn::StaticClassType()
{
    // What a kind presets is stored subject to IsCustom, or IsCustomCaption for the caption, while
    // Kind itself is stored whenever it is not bkCustom. TabStop gets a default of 1 here.
    static const TClassInfo info(
        "TBitBtn", "Buttons", TButton::StaticClassType(), FactoryOf<TBitBtn>(),
        TPublishedList()
            .Add(StoredWhen(Property("Cancel", BooleanTypeInfo, &TBitBtn::Cancel, &TBitBtn::SetCancel, DefaultValue(0)),
                            &TBitBtn::IsCustom))
            .Add(StoredWhen(Property("Caption", TCaptionTypeInfo, &TBitBtn::Caption, &TBitBtn::SetCaption),
                            &TBitBtn::IsCustomCaption))
            .Add(StoredWhen(
                Property("Default", BooleanTypeInfo, &TBitBtn::Default, &TBitBtn::SetDefault, DefaultValue(0)),
                &TBitBtn::IsCustom))
            .Inherited({"Enabled"})
            .Add(
                StoredWhen(Property("Glyph", TBitmapTypeInfo, &TBitBtn::Glyph, &TBitBtn::SetGlyph), &TBitBtn::IsCustom))
            .Add(Property("Kind", TBitBtnKindTypeInfo, &TBitBtn::Kind, &TBitBtn::SetKind, DefaultValue(bkCustom)))
            .Add(Property("Layout", TButtonLayoutTypeInfo, &TBitBtn::Layout, &TBitBtn::SetLayout,
                          DefaultValue(blGlyphLeft)))
            .Add(Property("Margin", IntegerTypeInfo, &TBitBtn::Margin, &TBitBtn::SetMargin, DefaultValue(-1)))
            .Add(StoredWhen(Property("ModalResult", SmallintTypeInfo, &TBitBtn::ModalResult, &TBitBtn::SetModalResult,
                                     DefaultValue(0)),
                            &TBitBtn::IsCustom))
            .Add(StoredWhen(
                Property("NumGlyphs", TNumGlyphsTypeInfo, &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, DefaultValue(1)),
                &TBitBtn::IsCustom))
            .Inherited({"ParentShowHint", "ShowHint"})
            .Add(Property("Spacing", IntegerTypeInfo, &TBitBtn::Spacing, &TBitBtn::SetSpacing, DefaultValue(4)))
            .Inherited({"TabOrder", "TabStop", "Visible", "OnClick", "OnEnter", "OnExit"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

TBitBtnKind TBitBtn::Kind() const
{
    if (FKind == bkCustom)
        return bkCustom;
    // These pairs must match the ones in SetKind, or a freshly set kind would read back as
    // bkCustom. With FKind at bkOK, turning Cancel on makes isCancel differ and gives bkCustom;
    // turning it off again brings bkOK back. The caption is not compared.
    bool isDefault = FKind == bkOK || FKind == bkYes, isCancel = FKind == bkCancel || FKind == bkNo;
    if (isDefault != Default() || isCancel != Cancel() || ModalResult() != BitBtnModalResult(FKind) || FModifiedGlyph)
        return bkCustom;
    return FKind;
}

void TBitBtn::SetKind(TBitBtnKind value)
{
    if (value == FKind)
        return;
    // Choosing bkCustom changes none of the presets: caption, glyph and roles stay as the previous
    // kind or the user left them.
    if (value != bkCustom) {
        SetDefault(value == bkOK || value == bkYes);
        SetCancel(value == bkCancel || value == bkNo);
        // A stored button's own caption comes after its kind; the kind's fills an empty one.
        if (!ComponentState().Contains(csLoading) || Caption().empty())
            SetCaption(BitBtnCaption(value));
        SetModalResult(BitBtnModalResult(value));
        // Goes to FGlyph directly, not through this class's SetGlyph, which would mark the picture
        // as the user's own.
        TBitmap glyph;
        KindGlyph(value, glyph);
        FGlyph.SetGlyph(&glyph);
        FGlyph.SetNumGlyphs(2);
        FModifiedGlyph = false;
    }
    FKind = value;
    Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* value)
{
    FGlyph.SetGlyph(value);
    // From here on Kind answers bkCustom, even if the picture equals the preset one, until SetKind
    // installs another preset.
    FModifiedGlyph = true;
}

void TBitBtn::SetNumGlyphs(TNumGlyphs value) { FGlyph.SetNumGlyphs(value); }

void TBitBtn::PaintFace(TRect face, bool down)
{
    TCanvas* canvas = Canvas();
    canvas->Font()->SetColor(Font()->Color());
    // Disabled takes precedence over pressed, so down matters only while the button is enabled.
    TButtonState state = !IsEnabledChain(this) ? bsDisabled : down ? bsDown : bsUp;
    FGlyph.Paint(canvas, face, Caption(), state);
}
