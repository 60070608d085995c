#pragma once
// The pair of vertical stiffener plates welded to a girder web at one Bx,
// one plate on each web face: thickness, width and the cut-backs from the
// flanges per face.  Held by a stiffener-only member set, by a cross beam
// or a vertical bracing (the girder's stiffener at a cross frame), or by
// the girder itself as a support stiffener.
//
// Archive (after the Bx-object part): int version (1), int face count
// (2), then version 1: the four cut-backs; version 0: two stiffener
// heights and two dropped doubles; then per face thickness, width and cut
// size; two reserved ints.

#include "VelmoData/bridge/PlateBxObject.h"

class CSection;

class CVStiff : public CPlateBxObject
{
public:
	static constexpr int kVersion = 1;
	static constexpr int kFaces = 2;

	CVStiff();
	explicit CVStiff(CSection* pSection);
	~CVStiff() override;
	CVStiff(const CVStiff&) = delete;
	// Copies thickness, width, cut-backs and cut size only: the owner, the
	// reserved values and the old-format heights stay.
	CVStiff& operator=(const CVStiff& obj);

	void Serialize(CArchive& ar) override;

	// The owning member set's Bx; the stiffener's own Bx for a support
	// stiffener, which has no member set.
	CPlateBasicIndex* GetBx() const;
	CSection* GetSection() const { return m_pSection; }
	void SetSection(CSection* pSection) { m_pSection = pSection; }

	// Stiffener height for a girder height (mm): the height less the two
	// cut-backs of the face asked with bFlag set (elements 0 and 1) or
	// clear (2 and 3), never below 0.  A negative height asks the girder
	// for its height at the stiffener's Bx.
	double GetVStiffHeight(BOOL bFlag, double dHeightGirder) const;
	// Turns the heights read from a version-0 record into cut-backs for a
	// girder of height dHeightGirder (the girder calls this after loading).
	void ConvertOldHeight(double dHeightGirder);

	CSection* m_pSection;
	double m_dThick[kFaces];
	double m_dWidth[kFaces];
	double m_dGap[4];
	double m_dCut[kFaces];
	long m_nReserved[kFaces];
	double m_dOldHeight[kFaces];
	long m_bConverted;
};
