#pragma once
// Base of the six pages of the tree group "형강제원": each lists the rows of
// one group of the rolled-section catalogue (angles, channels, CT, I and H
// sections), shows the section properties of the selected row and draws
// it with its dimensions in a small view.  The pages only display; the
// catalogue travels with the project and with a design settings file, so
// every SetDataInit rebuilds both grids from whatever catalogue is loaded.

#include "Entravo/framework/StackedPage.h"

#include <XvGrid/GridCtrl.h>

#include <DavaroView/DavaroView.h>

#include <QPointer>

#include <vector>

class CDataManage;
class CSteelMaterialData;

// One row of a property grid: a heading (text in column 0 over both
// columns) or one or two values printed with their formats.
struct RolledPropertyRow
{
	const char* pszHeading;
	const char* pszFormat0;
	double CSteelMaterialData::*pValue0;
	const char* pszFormat1;
	double CSteelMaterialData::*pValue1;
};

// What tells one page of the family from another.
struct RolledPageShape
{
	long nType; // catalogue group
	UINT nIDD;
	UINT nGridID;
	UINT nPropID;
	UINT nViewID;
	int nDimCols; // dimension columns before the area and the unit weight
	const char* pszDimLabels[6];
	double CSteelMaterialData::*pDimValues[6];
	const char* pszAreaLabel;
	int nPropColWidth;
	std::vector<RolledPropertyRow> props;
};

class CDesignRolledSectionPage : public TStackedPage
{
public:
	static constexpr COLORREF kCatalogueBk = 0xFAFAE1;
	static constexpr COLORREF kPropertyBk = 0xFFFAF0; // RGB(240, 250, 255)
	static constexpr COLORREF kHeadingBk = 0xFFFFFF;
	static constexpr int kHeadingRows = 2;

	CDesignRolledSectionPage(const RolledPageShape& shape, CDataManage* pDataManage, CWnd* pParent);
	~CDesignRolledSectionPage() override;

	void OnPreInitDialog() override;
	void SetDataDefault() override {}
	void SetDataInit() override;

	void SetGridTitle();
	void ShowSectionProperty();
	void DrawSection();
	// The catalogue grid's row notification: the row below the two headings.
	void OnCellChangedRow(UINT nID, NMHDR* pNotifyStruct, LRESULT* pResult);
	// Shows the catalogue row of that grid row; a heading row or a row past
	// the group changes nothing.
	void SelectGridRow(int nGridRow);

	// The shown row, when it lies inside the group; null otherwise.
	const CSteelMaterialData* GetCurrentRow() const;
	long GetGroupSize() const;
	long GetCurRow() const { return m_nCurRow; }
	long GetType() const { return m_shape.nType; }

	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetGridProp() { return m_GridProp; }
	CDavaroView& GetView() { return *m_pDomView; }
	CDavaro* GetDrawing();

protected:
	void DoDataExchange(CDataExchange* pDX) override;

	DECLARE_MESSAGE_MAP()

	CGridCtrl m_Grid;
	CGridCtrl m_GridProp;
	// The figure's view joins the page's window once the page is shown, and
	// the window's widget tree may delete it before the page object goes:
	// it lives on the heap and the page deletes it only while it has no
	// parent.
	QPointer<CDavaroView> m_pDomView;
	CDataManage* m_pDataManage; // not owned
	// Index of the shown row inside the page's group; survives SetDataInit.
	long m_nCurRow = 0;

private:
	RolledPageShape m_shape;
};
