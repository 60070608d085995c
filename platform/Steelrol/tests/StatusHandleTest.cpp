// The status object hands out the progress window's handle only once the
// window exists.
#include <Steelrol/TStandard.h>

#include <gtest/gtest.h>

namespace status_handle_test
{
class CWindowSink : public IStatusSink
{
public:
	void* m_pWindow = nullptr;
	void SetPaneText(int, const CString&) override {}
	void ShowProgress(BOOL) override {}
	void SetProgressRange(int, int) override {}
	void SetProgressPos(int) override {}
	void* GetProgressWindow() const override { return m_pWindow; }
};
} // namespace status_handle_test

TEST(TStandardProgress, TheHandleIsNullUntilTheWindowExists)
{
	CTStandard st;
	EXPECT_EQ(st.GetSafePgs(), nullptr);
	status_handle_test::CWindowSink sink;
	st.SetStatusSink(&sink);
	EXPECT_EQ(st.GetSafePgs(), nullptr);
	int window = 0;
	sink.m_pWindow = &window;
	EXPECT_EQ(st.GetSafePgs(), &window);
}
