#pragma once
// The common helper of the deck rebar drawers: a drawer builds one on its
// stack with the data root for one drawing task.  It owns a symbol drawing
// holding the blocks of the CAD symbol library (the caller fills it through
// GetQzCadSymbolDom) and inserts named symbols into a target drawing, as
// block references or, for a symbol with an attribute-free variant
// name + "-NOATTR" while blocks are not forced, drawn in place.

#include <Davaro/Davaro.h>

class CDataManage;
class CDelvoOptionStd;
class CObInsert;

class CDrawDBDeck
{
public:
	explicit CDrawDBDeck(CDataManage* pDataManage);
	virtual ~CDrawDBDeck();
	CDrawDBDeck(const CDrawDBDeck& src) = default;
	CDrawDBDeck& operator=(const CDrawDBDeck& src) = default;

	// The symbol drawing, empty after construction.
	CDavaro* GetQzCadSymbolDom() { return &m_SymbolDom; }
	BOOL IsUseQzCadBlock() const { return m_bUseQzCadBlock; }
	void SetUseQzCadBlock(BOOL bUse) { m_bUseQzCadBlock = bUse; }

	// Places the symbol at the point: with the use-block flag off, the flag
	// bForceBlock 0 and a block name + "-NOATTR" in the symbol drawing, that
	// block's entities are drawn into the drawing, scaled and moved to the
	// point (the rotation does not apply), and null is returned.  Otherwise
	// a block insert of the symbol (scale on all three axes, rotation in
	// degrees) is added to the drawing and returned, with the attributes of
	// the symbol drawing's template insert; null, with nothing added, when
	// the symbol drawing holds no block of that name.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pt, double dScale, double dRotation,
	                            BOOL bForceBlock);
	// Always a block insert: the point form with the force flag set.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, double x, double y, double dScale,
	                            double dRotation)
	{
		return InsertQzCadBlock(pDom, sName, CDPoint(x, y), dScale, dRotation, TRUE);
	}

protected:
	CDataManage* m_pDataManage;  // not owned
	CDavaro m_SymbolDom;
	BOOL m_bUseQzCadBlock = FALSE;
	CDelvoOptionStd* m_pOptStd;  // not owned
	CString m_sMarkForMarkRebar;
	int m_nCurGroupCode = 0;
	int m_bSettingCurGroupCode = 0;
	BOOL m_bApplyDimSetting = FALSE;
};
