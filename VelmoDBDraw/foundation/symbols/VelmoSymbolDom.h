#pragma once
// The symbol drawer built on the data root: the one that draws weld marks,
// since it reads the bridge's weld table and plate thicknesses.  Element
// styles come from the root's option object.

#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"
#include "VelmoDBDraw/foundation/symbols/WeldMarkChoice.h"

class CDataManage;
class CPlateBasicIndex;

class CVelmoSymbolDom : public CSymbolDomBase
{
public:
	CVelmoSymbolDom(CDavaro* pParent, CDataManage* pDataManage);
	CVelmoSymbolDom(const CVelmoSymbolDom& src) = default;
	CVelmoSymbolDom& operator=(const CVelmoSymbolDom& src);
	~CVelmoSymbolDom() override;

	// The weld mark of the joint between two members at the Bx.  nWeldIndex
	// -99 looks the weld row up by the pair (either order); a negative size
	// takes the girder's fillet size.  Nothing is drawn without a Bx or a row.
	void DrawWeldMark(CDPoint pt, long nMember1, long nMember2, CPlateBasicIndex* pBx, double dSize, double dLen1,
	                  double dLen2, int nSwitch1, int nSwitch2, double dAngle, int bSide, CString sText, int nSwitch3,
	                  int nFilletOption, int nSwitch4, int nSwitch5, long nWeldIndex);
	// The choice DrawWeldMark draws (kind, size, form); FALSE when nothing is drawn.
	BOOL GetWeldMarkChoice(long nMember1, long nMember2, CPlateBasicIndex* pBx, double dSize, int bSide, int nFilletOption,
	                       long nWeldIndex, CWeldMarkChoice& choice) const;

	// Section-cut arrows sized by the drawer's scale, both arrows drawn.
	void DrawSymbolSectionGisiArrow(CDPoint pt, double dLength, CString sLeft, CString sRight, double dAngleDeg);

	CDataManage* GetDataManage() const { return m_pDataManage; }

private:
	CDataManage* m_pDataManage;  // not owned
};
