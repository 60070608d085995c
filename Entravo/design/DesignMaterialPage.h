#pragma once
// "재료물리상수" (page 12096): concrete and rebar strengths, allowable steel
// stresses, the grades of main and secondary members, moduli and modular
// ratios, shrinkage, thermal and creep coefficients, Poisson's ratio, the
// deck-girder temperature difference and the allowable concrete stresses
// of the prestressed deck, all in the calculation data.  Saving hands fck,
// fy and the anchorage fsa to the deck data (divided by 10).

#include "Entravo/design/DesignGridPageBase.h"

class CDesignMaterialPage : public CDesignGridPageBase
{
public:
	enum { IDD = 12096 };
	static constexpr int kRows = 30;
	static constexpr int kCols = 5;
	static constexpr int kValueCol = 3;
	enum Row : int
	{
		kRowFck = 1,
		kRowFci = 2,
		kRowFckBind = 3,
		kRowFy = 4,
		kRowFsaAnchor = 5,
		kRowFsaDeck = 6,
		kRowSteelMain = 7,
		kRowSteelSub = 8,
		kRowEc = 9,
		kRowEci = 10,
		kRowEcBind = 11,
		kRowEs = 12,
		kRowG = 13,
		kRowEst = 14,
		kRowEDummy = 15,
		kRowN = 16,
		kRowNc = 17,
		kRowShrink = 18,
		kRowAlpha = 19,
		kRowCreep1 = 20,
		kRowCreep2 = 21,
		kRowPoisson = 22,
		kRowTemperature = 23,
		kRowAllowFirst = 24,
		kRowAllowLast = 29
	};

	CDesignMaterialPage(CDataManage* pData, CWnd* pDialog);

	void SetGridTitle();
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// The concrete row of the defaults: "S27" on a plate-girder bridge, else "S40".
	CString DefaultConcreteName() const;
	// Why a typed value of a number row cannot be taken (a text that is no
	// number, or a value outside the row's range); empty when it can.
	static CString RefusedValueMessage(int nRow, const CString& sTyped);

protected:
	void FillDropDown(int nRow, int nCol) override;

private:
	// Ec (MPa) of a strength (MPa) for a unit weight in t/m3.
	static double ModulusOf(double dFckMPa, double dUnitWeight);
	// The unit weight (t/m3) of the deck concrete that every modulus of the
	// page is taken with.
	double ModulusUnitWeight() const;
};
