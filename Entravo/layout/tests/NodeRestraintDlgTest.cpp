// The nodes popup lists the girder model's joints as the model holds them.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/layout/NodeRestraintDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// DoModal blocks until the dialog ends, so the reading is queued first, with a timer of 0 ms that
// fires once the dialog's own event loop runs. The lambda holds dlg and rows by reference; both
// outlive it because DoModal returns only after the OK it sends. Row 0 of the result is the title
// row.
std::vector<std::vector<std::string>> ShownRows(CGeneralBaseStd* pStd)
{
	CNodeRestraintDlg dlg;
	dlg.m_pStd = pStd;
	std::vector<std::vector<std::string>> rows;
	QTimer::singleShot(0, [&] {
		CGridCtrl& g = dlg.GetGrid();
		for (int r = 0; r < g.GetRowCount(); ++r)
		{
			rows.emplace_back();
			for (int c = 0; c < g.GetColumnCount(); ++c)
				rows.back().emplace_back((LPCTSTR)g.GetTextMatrix(r, c));
		}
		// Sent after the last cell is copied. This OK ends the modal loop; without it DoModal
		// would not return.
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	EXPECT_EQ(dlg.DoModal(), IDOK);
	return rows;
}
}

TEST(NodeRestraintDlg, ListsTheJointsInMetres)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	CGeneralBaseStd std(&data, &calc);
	const std::vector<std::string> title = {"절점", "X", "Y", "Z", "Ux", "Uy", "Uz", "Rx", "Ry", "Rz", "Name"};

	// No model yet, then a model without joints: the title row only.
	EXPECT_EQ(ShownRows(&std), std::vector<std::vector<std::string>>{title});
	calc.MakeModelingFemData(1);
	ASSERT_NE(calc.GetModelingFemData(0), nullptr);
	EXPECT_EQ(ShownRows(&std), std::vector<std::vector<std::string>>{title});

	CFEMManage* pFem = calc.GetModelingFemData(0);
	// Four decimals are shown and the sign survives rounding: -0.00001 reads "-0.0000".
	CJoint* pFixed = pFem->AddJoint(0, 12.5, -0.00001, 0.25);
	for (int k = 0; k < 3; ++k)
		pFixed->m_nRestraint[k] = 1;
	CJoint* pFree = pFem->AddJoint(1, 40.0001, 3.0, -1.5);
	// Restraints 0 to 5 fill the columns Ux to Rz, so index 4 is Ry, cell 4 + 4 = 8 of the row.
	pFree->m_nRestraint[4] = 1;
	pFree->m_nRestraint[5] = 2; // only 1 restrains
	const auto rows = ShownRows(&std);
	ASSERT_EQ(rows.size(), 3u);
	EXPECT_EQ(rows[0], title);
	EXPECT_EQ(rows[1],
	          (std::vector<std::string>{"1", "12.5000", "-0.0000", "0.2500", "1", "1", "1", "0", "0", "0", ""}));
	EXPECT_EQ(rows[2],
	          (std::vector<std::string>{"2", "40.0001", "3.0000", "-1.5000", "0", "0", "0", "0", "1", "0", ""}));
}
