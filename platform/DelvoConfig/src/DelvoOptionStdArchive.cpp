#include <DelvoConfig/DelvoOptionStd.h>
#include <mfc/RecordVersion.h>

namespace
{
constexpr int kDelvoOptionVersion = 1;
// Element numbers run to a few hundred; more styles than this is damage.
constexpr int kMaxElementStyles = 100000;
}  // namespace

CDelvoOptionStd::CDelvoOptionStd(long nOptionKind) : CDelvoOptionStd()
{
	m_nOptionKind = nOptionKind;
}

void CDelvoOptionStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kDelvoOptionVersion) << static_cast<int>(m_nOptionKind);
		ar << static_cast<int>(m_ElementStyle.size());
		for (const auto& [nElement, style] : m_ElementStyle)
		{
			ar << static_cast<int>(nElement) << style.m_sLayer << static_cast<int>(style.m_nColor);
			ar << style.m_sLineType << style.m_sTextStyle << style.m_dLTScale;
		}
		return;
	}
	int nVersion = 0, nKind = 0, nCount = 0;
	ar >> nVersion;
	AfxCheckRecordVersion(nVersion, kDelvoOptionVersion, "CDelvoOptionStd");
	ar >> nKind >> nCount;
	ar.CheckCount(nCount, kMaxElementStyles);
	// Elements a project does not store (it predates them) keep their defaults.
	std::map<long, DELVO_ELEMENT_STYLE> styles = CDelvoOptionStd().m_ElementStyle;
	for (int i = 0; i < nCount; ++i)
	{
		int nElement = 0, nColor = 0;
		DELVO_ELEMENT_STYLE style;
		ar >> nElement >> style.m_sLayer >> nColor >> style.m_sLineType >> style.m_sTextStyle >> style.m_dLTScale;
		style.m_nColor = nColor;
		const auto it = styles.find(nElement);
		if (it != styles.end())
		{
			style.m_dTextHeight = it->second.m_dTextHeight;
			style.m_dTextWidth = it->second.m_dTextWidth;
		}
		styles[nElement] = style;
	}
	m_nOptionKind = nKind;
	m_ElementStyle = std::move(styles);
}
