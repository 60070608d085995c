#pragma once
// Unit weights of the construction materials (N/mm³) and the pavement type
// of the deck.  One record, no rows.

#include <mfc/Afx.h>

class CSteelUWeight : public CObject {
 public:
	CSteelUWeight();
	~CSteelUWeight() override;
	void Serialize(CArchive& ar) override;

	void DataInit();
	// Text of the stored pavement type; empty for a code other than 0 to 2.
	CString GetTypePave() const;
	// Code of a pavement text ("아스팔트" 0, "모르터" 1, "LMC" 2), -1 for another.
	static long GetTypePave(CString sText);
	// Fixed unit weight of a pavement (not the stored field), -1.0 for another text.
	static double GetPaveUnitWeight(CString sText);

	double m_dSteel;              // "강재"
	double m_dAluminium;          // "알미늄"
	double m_dReinforcedConcrete; // "철근 콘크리트"
	double m_dPlainConcrete;      // "무근 콘크리트"
	double m_dCementMortar;       // "시멘트 모르터"
	double m_dTimber;             // "목재"
	double m_dBitumen;            // "역청재(방수용)"
	double m_dPave;               // "포장"
	double m_dGravel;             // "자갈, 쇄석"
	long m_nTypePave;
};
