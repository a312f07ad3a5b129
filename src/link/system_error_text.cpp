#include "system_error_text.h"

#include <cerrno>
#include <cstring>

namespace starbridge::link {

namespace {

struct ErrorReason {
    int error;
    const char* reason;
};

// The failures a person can act on, in their words; the system's own text
// (in the C locale, English) follows for the rest.
constexpr ErrorReason Reasons[] = {
    {ENOENT,       "路径中的目录不存在"},
    {ENOTDIR,      "路径中的某一项不是目录"},
    {EACCES,       "没有权限"},
    {EPERM,        "不允许这样操作"},
    {EROFS,        "所在的磁盘只能读取"},
    {ENOSPC,       "磁盘空间不足"},
    {EDQUOT,       "磁盘配额已用完"},
    {EISDIR,       "这是一个目录"},
    {ENAMETOOLONG, "路径太长"},
    {EADDRINUSE,   "地址已被占用"},
    {EMFILE,       "同时打开的文件太多"},
    {ENFILE,       "同时打开的文件太多"},
    {EIO,          "磁盘读写出错"},
};

}  // namespace

std::string SystemErrorText(const std::string& what, int error)
{
    for (const ErrorReason& known : Reasons)
        if (known.error == error)
            return what + "：" + known.reason;
    return what + "：系统错误（错误号 " + std::to_string(error) + "，" + std::strerror(error) + "）";
}

}  // namespace starbridge::link
