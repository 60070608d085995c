// The girder section stress check: section properties and stresses of the
// section by load case, one formula line per value of the maps.

#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SectionCheckData.h"
#include "Entravo/stressout/SectionCheckText.h"

#include <iterator>

using namespace section_check_text;

namespace section_check_loads
{
// The value a formula line prints.  The composite torsion lines show the
// coefficient map's composite constant "Kv"; the temperature moment line
// shows P1 x dvc (the stress map's "Mt" holds the torsion sum by then).
double FormulaValue(const CPlateStressOut::SectionCheckData& d, const FormulaLine& f)
{
	switch (f.cMap)
	{
	case 'C': return d.Co(f.pszKey);
	case 'K': return d.Co("Kv");
	case 'T': return d.Sec("P1") * d.Co("dvc");
	default: return d.Sec(f.pszKey);
	}
}

template <size_t N>
void WriteFormulas(CStringArray& arrLines, const CPlateStressOut::SectionCheckData& d, const FormulaLine (&lines)[N])
{
	CString s;
	for (const FormulaLine& f : lines)
	{
		s.Format(f.pszText, FormulaValue(d, f));
		arrLines.Add(s);
	}
}

// A numbered sub-heading: two empty lines before it, the heading with the
// running number, one empty line after it.
void NumberedHeading(CStringArray& arrLines, CPlateStressOut::SectionCheckData& d, const char* pszHeading)
{
	arrLines.Add("");
	arrLines.Add("");
	CString s;
	s.Format(pszHeading, d.nCounter++);
	arrLines.Add(s);
	arrLines.Add("");
}
}  // namespace section_check_loads

void CPlateStressOut::SectionCheckLoadStresses(CStringArray& arrLines, SectionCheckData& d)
{
	using namespace section_check_loads;
	arrLines.Add("");
	arrLines.Add("");
	arrLines.Add(kStressTitle);
	arrLines.Add("");

	arrLines.Add(kHeadBefore);
	arrLines.Add("");
	WriteFormulas(arrLines, d, kBeforeLines);

	arrLines.Add("");
	arrLines.Add("");
	arrLines.Add(kHeadAfter);
	arrLines.Add("");
	if (d.bPositive)
		WriteFormulas(arrLines, d, kAfterPos);
	else
		WriteFormulas(arrLines, d, kAfterNeg);
	CString s;
	s.Format(kAfterTau, d.Sec("Tau_sv"));
	arrLines.Add(s);

	NumberedHeading(arrLines, d, kHeadLive);
	if (d.bPositive)
		WriteFormulas(arrLines, d, kLivePos);
	else
		WriteFormulas(arrLines, d, kLiveNeg);

	if (d.bWind)
	{
		NumberedHeading(arrLines, d, kHeadWind);
		if (d.bPositive)
			WriteFormulas(arrLines, d, kWindPos);
		else
			WriteFormulas(arrLines, d, kWindNeg);
	}

	NumberedHeading(arrLines, d, kHeadCreep);
	if (d.bPositive)
		WriteFormulas(arrLines, d, kCreepPos);
	else
		WriteFormulas(arrLines, d, kCreepNeg);

	NumberedHeading(arrLines, d, kHeadShrink);
	if (d.bPositive)
		WriteFormulas(arrLines, d, kShrinkPos);
	else
		WriteFormulas(arrLines, d, kShrinkNeg);

	NumberedHeading(arrLines, d, kHeadTemp);
	if (d.bPositive)
		WriteFormulas(arrLines, d, kTempPos);
	else
		WriteFormulas(arrLines, d, kTempNeg);
	arrLines.Add("");
	arrLines.Add("");
}
