/*
 * TestApp hands out one shared Qt application, and CPostLog takes the dialog's place as receiver
 * of a worker's posts. It stores them in order of arrival under a mutex, because the worker posts
 * from its own thread while the test may copy the list.
 */
#pragma once
// Helpers of the bill-of-materials tests: the application object and the
// posts a worker sends to its dialog.

#include <mfc/ThreadWorkOwner.h>

#include <QApplication>

#include <mutex>
#include <vector>

namespace outbm_test
{
inline QApplication* TestApp()
{
	// QApplication keeps referring to argc and argv for as long as it lives, so they are static
	// and not locals of the call.
	static int argc = 1;
	static char name[] = "VelmoOutBM_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}

class CPostLog : public IThreadWorkOwner
{
public:
	struct Post
	{
		long code;
		long value;
		CString text;
	};
	void PostThreadMessage(UINT, WPARAM wCode, LPARAM lValue) override
	{
		std::lock_guard<std::mutex> lock(m);
		posts.push_back({static_cast<long>(wCode), static_cast<long>(lValue), CString()});
	}
	void PostThreadText(UINT, WPARAM wCode, const CString& text) override
	{
		std::lock_guard<std::mutex> lock(m);
		posts.push_back({static_cast<long>(wCode), 0, text});
	}
	std::vector<Post> Copy()
	{
		std::lock_guard<std::mutex> lock(m);
		return posts;
	}

private:
	std::mutex m;
	std::vector<Post> posts;
};
}  // namespace outbm_test
