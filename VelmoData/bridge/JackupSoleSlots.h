#pragma once
// The slots of a jack-up sole plate record of the bridge
// (CDararIzidur::m_dJijumValue[support][side], side 0 before the support,
// 1 after it), as the sole plate step writes them and the girder's plate
// tables read the first two: L the distance of the plate from the support
// line, T its thickness at the middle, W its length along the girder, H
// its width across it.  The fifth slot is the plate's transverse offset
// from the girder centre line; no step writes it, so it stays 0.
namespace jackup_sole
{
constexpr int kSlotL = 0;
constexpr int kSlotT = 1;
constexpr int kSlotW = 2;
constexpr int kSlotH = 3;
constexpr int kSlotOffset = 4;
}  // namespace jackup_sole
