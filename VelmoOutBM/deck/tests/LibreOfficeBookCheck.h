// LibreOffice as a second opinion on a saved quantity book: it opens the
// book, computes every formula again and saves it; every formula cell of
// ours must then carry the value LibreOffice computed.
#pragma once

#include <Tabwerk/XLBook.h>
#include <testsupport/LibreOfficeRecalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace deck_book_check
{
inline std::vector<std::string> SheetNames(const CXLBook& book)
{
	std::vector<std::string> names;
	for (int i = 0; i < book.GetSheetCount(); ++i)
		names.push_back(book.GetSheet(i).GetName());
	return names;
}

// Copies the saved book into sub, lets LibreOffice compute it there and
// checks every formula cell of ours (over a hundred of them) against it.
inline void ExpectLibreOfficeAgrees(const CXLBook& ours, const std::filesystem::path& saved,
                                    const std::filesystem::path& sub)
{
	std::filesystem::create_directories(sub);
	std::filesystem::copy_file(saved, sub / saved.filename());
	ASSERT_TRUE(velmo_test::RecalculateWithLibreOffice(sub, sub / saved.filename()))
		<< "LibreOffice (soffice) did not run";
	CXLBook theirs;
	theirs.LoadXlsx((sub / "out" / saved.filename()).string());
	ASSERT_EQ(SheetNames(ours), SheetNames(theirs));
	int nFormulas = 0;
	for (int s = 0; s < ours.GetSheetCount(); ++s)
	{
		const CXLSheet& a = ours.GetSheet(s);
		const CXLSheet& b = theirs.GetSheet(s);
		for (int r = 0; r < a.GetRowCount(); ++r)
		{
			const CXLRow* pRow = a.FindRow(r);
			for (int c = 0; pRow && c < static_cast<int>(pRow->m_Cells.size()); ++c)
			{
				const CXLCellData& cell = pRow->m_Cells[c];
				if (!cell.m_pFormula)
					continue;
				++nFormulas;
				const CXLCellData* pOther = b.FindCell(r, c);
				ASSERT_NE(pOther, nullptr) << a.GetName() << " row " << r + 1 << " col " << c;
				const CXLValue& v = cell.m_Value;
				const CXLValue& w = pOther->m_Value;
				if (v.IsNumber() || w.IsNumber())
				{
					EXPECT_TRUE(v.IsNumber() && w.IsNumber()) << a.GetName() << " row " << r + 1 << " col " << c
					                                          << ": " << v.m_strText << " / " << w.m_strText;
					EXPECT_NEAR(v.m_dNumber, w.m_dNumber, 1e-9 * (1 + std::fabs(v.m_dNumber)))
						<< a.GetName() << " row " << r + 1 << " col " << c;
				}
				else
					EXPECT_EQ(v.m_strText, w.m_strText) << a.GetName() << " row " << r + 1 << " col " << c;
			}
		}
	}
	EXPECT_GT(nFormulas, 100);
}
}  // namespace deck_book_check
