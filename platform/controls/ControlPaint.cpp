// Painting controls: invalidating what changed, a control's paint onto its canvas, a windowed
// control's frame and children, and the ancestors that hold a canvas.
#include "platform/controls/Controls.h"

// Marks areas as needing paint, and paints a control tree onto a canvas. Invalidation works in the
// parent's client coordinates and goes to the parent's window, so it does nothing before that
// window exists. Painting starts at PaintControl with an origin and a clip in target coordinates;
// a windowed control draws its frame, then its client area, then its children, each within a
// narrower clip. A control's own canvas is attached to the target just for the length of its
// drawing. Without a target the same walk calls PaintUnseen in place of Paint.
void TControl::InvalidateArea(const TRect& rect)
{
    if (FParent && FParent->HandleAllocated())
        InvalidateRect(FParent->FHandle, &rect);
}

void TControl::Invalidate()
{
    if (FVisible)
        InvalidateArea(BoundsRect());
}

// Invalidate must come first, since UpdateWindow sends no paint message when nothing in the window
// is invalid.
void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Update()
{
    if (FParent && FParent->HandleAllocated())
        UpdateWindow(FParent->FHandle);
}

// Visible is not consulted for the control itself, so a hidden control can be painted this way;
// its hidden children are still left out.
void TControl::PaintTo(TCanvas* canvas, int x, int y)
{
    PaintControl(canvas, TPoint{x, y}, Bounds(x, y, FWidth, FHeight));
}

void TControl::PaintControl(TCanvas* target, TPoint origin, const TRect& clip)
{
    TControlCanvas* canvas = PaintCanvas();
    if (!canvas)
        return;
    // Moves the clip into the control's own coordinates and limits it to the control. With origin
    // (30, 20), clip (40, 20, 90, 60) and a size of 50 by 30 the result is (10, 0, 50, 30).
    TRect bounds = IntersectRect(OffsetRect(clip, -origin.X, -origin.Y), TRect{0, 0, FWidth, FHeight});
    if (bounds.IsEmpty())
        return;
    if (!target) {
        PaintUnseen();
        return;
    }
    canvas->Attach(*target, origin, bounds);
    // Set anew for each paint, after the attach, so that Paint starts from the control's font and
    // colour whatever the last one left in the canvas.
    canvas->Font()->Assign(FFont.get());
    canvas->Brush()->SetColor(FColor);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    try {
        Paint();
    } catch (...) {
        // The canvas must not keep pointing at the target's surface once painting ends, so an
        // exception detaches it too before going on.
        canvas->Detach();
        throw;
    }
    canvas->Detach();
}

void TWinControl::WMPaint(TMessage& message) { DefaultHandler(message); }

void TWinControl::PaintTo(TCanvas* canvas, int x, int y)
{
    PaintControl(canvas, TPoint{x, y}, Bounds(x, y, Width(), Height()));
}

void TWinControl::PaintControl(TCanvas* target, TPoint origin, const TRect& clip)
{
    TRect frame = FrameInsets();
    // The frame is pure drawing, so it is skipped when there is no target or when its insets are
    // all zero. It is drawn under the whole control's clip, before that clip is narrowed to the
    // client area.
    if (target && frame != TRect{}) {
        if (TControlCanvas* canvas = PaintCanvas()) {
            TRect bounds = IntersectRect(OffsetRect(clip, -origin.X, -origin.Y), TRect{0, 0, Width(), Height()});
            if (!bounds.IsEmpty()) {
                canvas->Attach(*target, origin, bounds);
                canvas->Font()->Assign(Font());
                try {
                    PaintNonClient(*canvas);
                } catch (...) {
                    canvas->Detach();
                    throw;
                }
                canvas->Detach();
            }
        }
    }
    TRect client = ClientRect();
    // Children and Paint count from inside the frame. With an origin of (10, 10) and insets of 2,
    // the client area starts at (12, 12).
    TPoint clientOrigin{origin.X + frame.Left, origin.Y + frame.Top};
    TRect clientClip = IntersectRect(clip, OffsetRect(client, clientOrigin.X, clientOrigin.Y));
    if (clientClip.IsEmpty())
        return;
    // Named with its class, because a plain call would come back to this override. It paints the
    // control's own surface first, so the children end up on top.
    TControl::PaintControl(target, clientOrigin, clientClip);
    PaintChildren(target, clientOrigin, clientClip);
}

void TWinControl::PaintChildren(TCanvas* target, TPoint clientOrigin, const TRect& clip)
{
    // Graphic controls lie on their parent, windowed ones above them.
    for (int pass = 0; pass < 2; ++pass)
        for (TControl* c : FControls) {
            bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
            if (windowed != (pass == 1) || !c->Visible())
                continue;
            TPoint at{clientOrigin.X + c->Left(), clientOrigin.Y + c->Top()};
            TRect childClip = IntersectRect(clip, Bounds(at.X, at.Y, c->Width(), c->Height()));
            if (!childClip.IsEmpty())
                c->PaintControl(target, at, childClip);
        }
}

// The abstract ancestors publish only what their ancestors publish -------------------

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this))
{
}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() const { return FCanvas.get(); }

TClass TGraphicControl::StaticClassType()
{
    // Built on the first call and kept for the whole run, so the returned pointer stays valid and
    // can be compared to tell classes apart.
    static const TClassInfo info("TGraphicControl", "Controls", TControl::StaticClassType(),
                                 FactoryOf<TGraphicControl>(), {});
    return &info;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this))
{
}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::Canvas() const { return FCanvas.get(); }

TClass TCustomControl::StaticClassType()
{
    static const TClassInfo info("TCustomControl", "Controls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomControl>(), {});
    return &info;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The bytes run blue, green, red: blue 0x80 with full green and red. Going through SetColor
    // also clears FParentColor, so a parent's colour does not replace it.
    SetColor(0x80FFFF); // the pale yellow of hints
    SetVisible(false);
}

TClass THintWindow::StaticClassType()
{
    static const TClassInfo info("THintWindow", "Controls", TCustomControl::StaticClassType(), FactoryOf<THintWindow>(),
                                 {});
    return &info;
}
