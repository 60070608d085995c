#pragma once
// The pair of vertical stiffeners at a jack-up point near a support, one on
// each face of the web (mm): width, thickness and height per face, the
// vertical length of both plates (0 = the height of each face) and their gap.
//
// Archive (after the Bx-object part): int version 1, width, thickness and
// height of the left face, the same of the right face, then (version > 0)
// vertical length and gap.

#include "VelmoData/bridge/PlateBxObject.h"

#include <DavaroGeo/Vector.h>

class CJackupStiff : public CPlateBxObject
{
public:
	static constexpr int kVersion = 1;
	static constexpr DWORD kLinkType = 5;

	CJackupStiff();
	~CJackupStiff() override;
	CJackupStiff(const CJackupStiff&) = delete;
	// Bx-object part and both faces; vertical length and gap stay.
	CJackupStiff& operator=(const CJackupStiff& obj);
	CPlateBxObject& operator=(const CPlateBxObject& obj) override;

	void Serialize(CArchive& ar) override;
	DWORD GetLinkType() override { return kLinkType; }

	double GetWidth(BOOL bLeft) const { return GetJewon(bLeft).x; }
	double GetThick(BOOL bLeft) const { return GetJewon(bLeft).y; }
	double GetHeight(BOOL bLeft) const { return GetJewon(bLeft).z; }
	CVector GetJewon(BOOL bLeft) const { return m_vJewon[bLeft ? 0 : 1]; }
	// The jack-up stiffeners at this object's Bx and at pOther's Bx have
	// the same face in whole millimetres.
	BOOL IsSameByMarkSection(CPlateBxObject* pOther, BOOL bLeft) const;

	CVector m_vJewon[2];  // [0] left face, [1] right face: x width, y thickness, z height
	double m_dVL;
	double m_dVG;
};
