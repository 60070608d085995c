#pragma once
// Base of every member that sits at a Bx (sections, cross beams, bracings,
// splices, stiffeners, gussets): its girder, the list position of its Bx
// (and of the Bx where a member with length ends), its index in the
// girder's member array and the three change bits.

#include <mfc/Afx.h>

class CPlateGirderApp;
class CPlateBasicIndex;

class CPlateBxObject : public CObject
{
	DECLARE_DYNCREATE(CPlateBxObject)

public:
	// Change bits, shared with the Bx.
	enum
	{
		STATE_MODIFY = 0x1,
		STATE_DATAFILLED = 0x2,
		STATE_JUSTMODIFIED = 0x4,
	};

	CPlateBxObject();
	~CPlateBxObject() override;

	virtual long GetMarkBujeTypical(long nMarkBuje) const { return nMarkBuje; }
	virtual BOOL IsSameJongBujeInMerge(const CPlateBxObject* /*pObj*/) const { return FALSE; }
	virtual BOOL IsSameByMarkSection(const CPlateBxObject* /*pObj*/) const { return FALSE; }
	virtual BOOL IsSameByMarkAssem(const CPlateBxObject* /*pObj*/, long, long, long) const { return FALSE; }
	virtual DWORD GetLinkType() { return 0; }
	// Copies girder, positions and change bits; the self count stays.
	virtual CPlateBxObject& operator=(const CPlateBxObject& obj);

	void Serialize(CArchive& ar) override;

	void Create(CPlateGirderApp* pGir, CPlateBasicIndex* pBx);
	BOOL IsCreate() const { return m_pGir != NULL; }
	CPlateGirderApp* GetGirder() const { return m_pGir; }

	// Looks pBx up in the girder's list; nothing changes when it is not there.
	void SetPOS(CPlateBasicIndex* pBx);
	void SetPOS(POSITION pos) { m_pos = pos; }
	POSITION GetPOS() const { return m_pos; }
	void SetPOSEnd(POSITION pos) { m_posEnd = pos; }
	POSITION GetPOSEnd() const { return m_posEnd; }
	void ClearPOS() { m_pos = m_posEnd = NULL; }
	CPlateBasicIndex* GetBx() const;
	CPlateBasicIndex* GetBxEnd() const;

	long GetSelfCount() const { return m_nSelfCount; }
	void SetSelfCount(long n) { m_nSelfCount = n; }

	BOOL IsModify() const { return (m_nState & STATE_MODIFY) != 0; }
	BOOL IsDataFilled() const { return (m_nState & STATE_DATAFILLED) != 0; }
	BOOL IsJustModified() const { return (m_nState & STATE_JUSTMODIFIED) != 0; }
	void SetModify(BOOL b) { SetBit(STATE_MODIFY, b); }
	void SetDataFilled(BOOL b) { SetBit(STATE_DATAFILLED, b); }
	void SetJustModified(BOOL b) { SetBit(STATE_JUSTMODIFIED, b); }

protected:
	CPlateBxObject(const CPlateBxObject& obj);
	void SetBit(int nBit, BOOL b) { m_nState = b ? (m_nState | nBit) : (m_nState & ~nBit); }

	CPlateGirderApp* m_pGir;
	POSITION m_pos;
	POSITION m_posEnd;
	long m_nSelfCount;
	int m_nState;
};

// A girder's member list of one link kind, typed by the common base.
typedef CTypedPtrArray<CObArray, CPlateBxObject*> CPlateBxObjArray;
