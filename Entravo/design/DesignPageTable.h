#pragma once
// The pages of the design basics step (30001) in their one order: the order
// of the tree, of the defaults, of the fills and of the saves.  Each row
// gives the page's template number (its identifier), its group and tree
// title, whether it belongs to prestressed decks only, and how it is made.

#include <mfc/Afx.h>

class CDataManage;
class CWnd;
class TStackedPage;

namespace DesignPages
{
typedef TStackedPage* (*PageFactory)(CDataManage* pData, CWnd* pDialog);

struct PageRow
{
	UINT nID;
	const char* szGroup;
	const char* szTitle;
	// Shown only when the design bridge type is not 0 (prestressed decks).
	bool bPrestressOnly;
	PageFactory make;
};

extern const char* const kGroupDesign;   // "설계조건"
extern const char* const kGroupSection;  // "형강제원"

const PageRow* Rows();
int RowCount();
// The row of a page identifier, null for any other.
const PageRow* FindRow(UINT nID);

// A page template of the usual shape: 377 x 274 units, "굴림" 9, one grid
// (13787) over the whole page.  Registered once per identifier.
void RegisterGridPageTemplate(UINT nIDD);
}
