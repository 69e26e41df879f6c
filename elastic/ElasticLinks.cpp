// Partner links, following partners on size and move, keeping inside the parent, docking,
// and the hit-test answers that let the user drag and size the panel.
#include "elastic/KorElastic.h"

#include "platform/win/SystemMetrics.h"

namespace {

// Keeps the low 16 bits, so 40000 becomes -25536.
constexpr int16_t I16(int value) { return static_cast<int16_t>(value); }

} // namespace

// Each table lists this panel's link and name for a side, then the link and name its partner holds
// in return. If B is A's left partner, A is B's right partner, so one pair of methods can serve
// all four sides through these member pointers.
const TKorElastic::TSide TKorElastic::LeftSide{&TKorElastic::FLeftPartner, &TKorElastic::FLeftElastic,
                                               &TKorElastic::FRightPartner, &TKorElastic::FRightElastic};
const TKorElastic::TSide TKorElastic::RightSide{&TKorElastic::FRightPartner, &TKorElastic::FRightElastic,
                                                &TKorElastic::FLeftPartner, &TKorElastic::FLeftElastic};
const TKorElastic::TSide TKorElastic::TopSide{&TKorElastic::FTopPartner, &TKorElastic::FTopElastic,
                                              &TKorElastic::FBottomPartner, &TKorElastic::FBottomElastic};
const TKorElastic::TSide TKorElastic::BottomSide{&TKorElastic::FBottomPartner, &TKorElastic::FBottomElastic,
                                                 &TKorElastic::FTopPartner, &TKorElastic::FTopElastic};

void TKorElastic::SetLeftElastic(const std::string& value) { SetPartnerName(LeftSide, value); }
void TKorElastic::SetRightElastic(const std::string& value) { SetPartnerName(RightSide, value); }
void TKorElastic::SetTopElastic(const std::string& value) { SetPartnerName(TopSide, value); }
void TKorElastic::SetBottomElastic(const std::string& value) { SetPartnerName(BottomSide, value); }

// Clears both ends of a link, but leaves this panel's own name for the side alone: SetPartnerName
// overwrites it right after.
void TKorElastic::Unlink(const TSide& side)
{
    if (TKorElastic* partner = this->*side.Link) {
        partner->*side.OppositeLink = nullptr;
        (partner->*side.OppositeName).clear();
    }
    this->*side.Link = nullptr;
}

void TKorElastic::SetPartnerName(const TSide& side, const std::string& value)
{
    // The cut comes before the comparison, so setting the same 300-character value twice changes
    // nothing the second time.
    const std::string name = value.substr(0, 255);
    if (name == this->*side.Name)
        return;
    if (name.empty()) {
        Unlink(side);
    } else if (Parent()) {
        // Only a panel the parent owns can be linked; any other name is kept without a link.
        if (auto* found = dynamic_cast<TKorElastic*>(Parent()->FindComponent(name))) {
            // This must come before the look at the found panel's own link. If that panel is
            // already the partner here, its link back is cleared now, and the block below does not
            // take this panel for an earlier partner.
            Unlink(side);
            // The found panel's earlier partner on that side lets go of it too, so that no
            // link is left pointing one way only (it would outlive the panel it names).
            if (TKorElastic* earlier = found->*side.OppositeLink) {
                earlier->*side.Link = nullptr;
                (earlier->*side.Name).clear();
            }
            this->*side.Link = found;
            found->*side.OppositeLink = this;
            found->*side.OppositeName = Name();
        }
    }
    this->*side.Name = name;
}

// A partner that is aligned gets its place from its parent, so it is not pulled along. One with
// FInMove set is itself moving its partners: when A moves B, B's own move passes A over but still
// carries a further partner C, so a chain follows without echoing back.
bool TKorElastic::IsFollowing(const TKorElastic* partner) const
{
    return partner && partner->Align() == alNone && !partner->FInMove;
}

// Side partners take this panel's top and height and keep their width; upper and lower ones take
// its left and width and keep their height. For a panel at Left 100 with Width 200, a left partner
// 50 wide goes to 50 and a right partner to 300.
void TKorElastic::FollowSize()
{
    if (IsFollowing(FLeftPartner))
        FLeftPartner->SetBounds(I16(Left() - FLeftPartner->Width()), Top(), FLeftPartner->Width(), Height());
    if (IsFollowing(FRightPartner))
        FRightPartner->SetBounds(I16(Left() + Width()), Top(), FRightPartner->Width(), Height());
    if (IsFollowing(FTopPartner))
        FTopPartner->SetBounds(Left(), I16(Top() - FTopPartner->Height()), Width(), FTopPartner->Height());
    if (IsFollowing(FBottomPartner))
        FBottomPartner->SetBounds(Left(), I16(Top() + Height()), Width(), FBottomPartner->Height());
}

// Uses the same adjoining positions as FollowSize but leaves the partners' sizes alone.
void TKorElastic::FollowMove()
{
    if (IsFollowing(FLeftPartner)) {
        FLeftPartner->SetLeft(I16(Left() - FLeftPartner->Width()));
        FLeftPartner->SetTop(Top());
    }
    if (IsFollowing(FRightPartner)) {
        FRightPartner->SetLeft(I16(Left() + Width()));
        FRightPartner->SetTop(Top());
    }
    if (IsFollowing(FTopPartner)) {
        FTopPartner->SetTop(I16(Top() - FTopPartner->Height()));
        FTopPartner->SetLeft(Left());
    }
    if (IsFollowing(FBottomPartner)) {
        FBottomPartner->SetTop(I16(Top() + Height()));
        FBottomPartner->SetLeft(Left());
    }
}

void TKorElastic::WMSize(TWMSize& Message)
{
    // A split line tells the parent to lay out again, even while partners are followed.
    if (FEnableSplitLine && Parent() && Parent()->HandleAllocated())
        SendMessage(Parent()->Handle(), WM_SIZE, SIZE_RESTORED,
                    MakeLong(uint16_t(Parent()->Width()), uint16_t(Parent()->Height())));
    // A size message that arrives while this panel is moving its partners ends here, before the
    // inherited handler.
    if (FInMove)
        return;
    TCustomPanel::WMSize(Message);
    // Set before the partners are resized, because IsFollowing reads it on their side to leave
    // this panel out.
    FInMove = true;
    if (Align() == alNone)
        FollowSize();
    Invalidate();
    FInMove = false;
}

void TKorElastic::LimitPosition()
{
    TWinControl* parent = Parent();
    // Each correction moves the panel, which comes back here as a move; only the outermost
    // corrects, or a panel larger than its parent would be pushed back and forth forever.
    if (!parent || FLimiting)
        return;
    // With a parent 400 wide and a panel 100 wide, Left 294 puts the right edge at 394, which
    // meets the limit, and the panel goes back to 292.
    FLimiting = true;
    // The right-hand test uses the parent's outer width and leaves a gap; the bottom one
    // uses its client height and leaves none.
    if (I16(Left() + Width()) >= I16(parent->Width() - 6))
        SetLeft(I16(parent->Width() - 8 - Width()));
    // Tested after the right edge, so a panel wider than its parent ends at 0 with its left side
    // showing.
    if (Left() < 0)
        SetLeft(0);
    if (Top() < 0)
        SetTop(0);
    // Here the far edge is tested last. With a client height of 300, a panel 80 high at Top 214
    // snaps down to 220, while one 350 high ends at -50 with its bottom edge showing.
    if (I16(Top() + Height()) >= I16(parent->ClientHeight() - 6))
        SetTop(I16(parent->ClientHeight() - Height()));
    FLimiting = false;
}

// Aligns the panel to an edge it has come within 5 pixels of. Away from the edges the present
// alignment is kept. The far edge counts only with FAutoAlignChildren, and wins if both tests
// pass: with a client height of 300 and a panel 40 high, y from 255 on gives alBottom. WMMove
// calls this only when FAutoWrap is not awNone, so the second branch means awLeftRight.
void TKorElastic::Dock(int16_t x, int16_t y)
{
    TWinControl* parent = Parent();
    if (!parent)
        return;
    TAlign align = Align();
    TAlignChild arrangement = acNone;
    if (FAutoWrap == awTopBottom) {
        if (y <= 5)
            align = alTop;
        if (FAutoAlignChildren && y >= I16(parent->ClientHeight() - (Height() + 5)))
            align = alBottom;
        arrangement = alHorizontal;
    } else {
        if (x <= 5)
            align = alLeft;
        if (FAutoAlignChildren && x >= I16(parent->ClientWidth() - (Width() + 5)))
            align = alRight;
        arrangement = alVertical;
    }
    SetAlign(align);
    if (FAutoAlignChildren)
        SetAlignChildren(arrangement);
    Invalidate();
}

void TKorElastic::WMMove(TWMMove& Message)
{
    TCustomPanel::WMMove(Message);
    if (!FInMove && Align() == alNone) {
        FInMove = true;
        FollowMove();
        // Cleared before the position is limited, so that a correction, arriving as a move of its
        // own, takes the partners along too.
        FInMove = false;
    }
    if (FLimitToClientArea)
        LimitPosition();
    // Docking goes by the position in the message, not by one LimitPosition may just have set.
    // Moves made while the panel is loading do not dock it.
    if (FAutoWrap != awNone && !ComponentState().Contains(csLoading))
        Dock(Message.XPos(), Message.YPos());
}

void TKorElastic::SetAutoWrap(TAutoWrap value)
{
    if (value == FAutoWrap)
        return;
    // Stored before SetAlign, so that messages caused by the new alignment already see the new
    // mode. Going back to awNone keeps the alignment and child arrangement as they are.
    FAutoWrap = value;
    if (value == awTopBottom) {
        SetAlign(alTop);
        if (FAutoAlignChildren)
            FAlignChildren = alHorizontal;
    } else if (value == awLeftRight) {
        SetAlign(alLeft);
        if (FAutoAlignChildren)
            FAlignChildren = alVertical;
    }
    Invalidate();
}

// Starts from the inherited answer and lets later tests override earlier ones, so a sizing edge
// wins over the caption area. In the designer the inherited answer stands.
void TKorElastic::WMNCHitTest(TWMNCHitTest& Message)
{
    TCustomPanel::WMNCHitTest(Message);
    const TAlign align = Align();
    if (ComponentState().Contains(csDesigning) || align == alClient)
        return;
    // The message carries screen coordinates, so the panel's corner is converted to match.
    const TPoint origin = ClientToScreen(TPoint{0, 0});
    const int x0 = origin.X, y0 = origin.Y, w = Width(), h = Height();
    const int x = Message.XPos(), y = Message.YPos();

    if (FFloating && (align == alNone || FAutoWrap != awNone)) {
        // HTCAPTION makes the system drag the panel as if by a title bar. With y0 = 100, a caption
        // of 20 and a bevel of 2, it is given down to y = 122; with no caption the whole panel
        // drags.
        if (FCaptionHeight == 0 || y <= y0 + FCaptionHeight + BevelWidth())
            Message.SetResult(HTCAPTION);
    }
    if (!FSizeable)
        return;
    // The edge strips depend on the system's frame width, while the corners use a fixed 6 pixels.
    // With metrics of 4 and 1, e is 4 and the left strip covers x0 to x0 + 3.
    const int e = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXBORDER) - 1;
    const bool free = align == alNone;
    const bool nearLeft = x0 <= x && x <= x0 + 6, nearRight = x0 + w - 6 <= x && x <= x0 + w;
    const bool nearTop = y0 <= y && y <= y0 + 6, nearBottom = y0 + h - 6 <= y && y <= y0 + h;
    const bool betweenRows = y0 + 6 < y && y < y0 + h - 6, betweenCols = x0 + 6 < x && x < x0 + w - 6;
    if (free && nearLeft && nearTop)
        Message.SetResult(HTTOPLEFT);
    if (free && nearRight && nearTop)
        Message.SetResult(HTTOPRIGHT);
    if (free && nearLeft && nearBottom)
        Message.SetResult(HTBOTTOMLEFT);
    if (free && nearRight && nearBottom)
        Message.SetResult(HTBOTTOMRIGHT);
    // An aligned panel can be sized only at the edge facing away from its dock, such as the left
    // edge under alRight. The betweenRows and betweenCols tests keep the strips clear of the
    // corners.
    if ((free || align == alRight) && x < x0 + e && betweenRows)
        Message.SetResult(HTLEFT);
    if ((free || align == alLeft) && x > x0 + w - e && betweenRows)
        Message.SetResult(HTRIGHT);
    if ((free || align == alBottom) && y < y0 + e && betweenCols)
        Message.SetResult(HTTOP);
    if ((free || align == alTop) && y > y0 + h - e && betweenCols)
        Message.SetResult(HTBOTTOM);
}
