#pragma once
// The member set at a cross-frame or vertical-stiffener Bx: the position
// class of the Bx, a running number within it, and the one member that
// its detail kind names (a cross beam, a vertical bracing or only the
// girder's stiffener pair), which it owns and stores.
//
// Archive (version 1, after the Bx-object part): int version, int
// position class, int running number, int detail kind, four doubles,
// text, int value, the member's record (detail kinds 0, 1, 2 only), two
// doubles (read from version 1 on).

#include "VelmoData/bridge/PlateBxObject.h"

class CPlateCrossBeam;
class CVBracing;
class CVStiff;
class CSteelMaterialData;

class CSection : public CPlateBxObject
{
public:
	static constexpr int kVersion = 1;

	// Position classes.
	enum
	{
		SECTION_A = 0,  // end support
		SECTION_P = 1,  // intermediate support
		SECTION_B = 2,  // general position with vertical bracing
		SECTION_C = 3,  // general position with a cross beam
	};
	// Detail kinds: which member the set holds.
	enum
	{
		SECDET_NONE = -1,
		SECDET_CROSSBEAM = 0,
		SECDET_VBRACING = 1,
		SECDET_VSTIFF = 2,
	};

	CSection();
	~CSection() override;
	// Owns its member: copying a member's data goes through the member's <<=.
	CSection(const CSection&) = delete;
	CSection& operator=(const CSection&) = delete;

	void Serialize(CArchive& ar) override;

	long GetenType() const { return m_enType; }
	void SetenType(long n) { m_enType = n; }
	long IsenType(long n) const { return m_enType == n ? 1 : 0; }
	long GetenTypeNum() const { return m_enTypeNum; }
	void SetenTypeNum(long n) { m_enTypeNum = n; }
	long GetenDetType() const { return m_enDetType; }
	long IsenDetType(long n) const { return m_enDetType == n ? 1 : 0; }
	long IsSetDetType() const { return m_enDetType != SECDET_NONE ? 1 : 0; }
	// Changes the detail kind: the old member is deleted and a new one with
	// its defaults is made and attached to the section's girder and Bx (the
	// section should be linked to its Bx first).  The same kind again keeps
	// the member untouched; a kind other than 0, 1, 2 leaves no member.
	void SetenDetType(long nType);

	// The member of the detail kind, owned; null when there is none.
	CPlateBxObject* GetMemberObject() const { return m_pMember; }
	// Replaces the member by pMember (taken over), which must be of the
	// class the detail kind names.
	void SetMemberObject(CPlateBxObject* pMember);
	CPlateCrossBeam* GetCrossBeam() const;
	CVBracing* GetVBracing() const;
	// The girder's stiffener pair at this Bx: the cross beam's or the
	// vertical bracing's own, or the member itself for kind 2.
	CVStiff* GetVStiff() const;

	// A size of bracing member nMember meeting at this Bx (0 upper chord, 1
	// lower chord, 2 and 3 diagonals, 4 and 5 horizontal bracing): nKind 0
	// to 5 depth, width, T1, T2, R1, R2 of its section, 6 its length, 7 and
	// 8 the centroid's distance from the back in x and y; 0 otherwise.
	double GetBeamJewon(long nMember, long nKind) const;
	// The depth or width of bracing member nMember's section.
	double GetBeamBaseHeight(long nMember, BOOL bFlag, BOOL bFlag2) const;

	long m_enType;
	long m_enTypeNum;
	long m_enDetType;
	double m_dValue[4];
	double m_dValueEx[2];
	CPlateBxObject* m_pMember;
	long m_nValue;
	CString m_strValue;

private:
	// The rolled section of member nMember and its member class (1 upper
	// chord, 2 lower chord, 3 diagonal, 5 horizontal bracing); null when
	// the member does not exist.  The vertical bracing is the one held at
	// this section's Bx (bOwn: this section's own member).
	const CSteelMaterialData* BeamSteel(long nMember, BOOL bOwn, long* pGroup) const;
	void DeleteMember();
	// A new member of detail kind nDet owned by this set, not yet attached
	// to a girder; null for a kind that has none.
	CPlateBxObject* NewMember(long nDet);
};
