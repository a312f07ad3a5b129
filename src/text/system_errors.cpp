#include "system_errors.h"

#include <cerrno>
#include <cstring>

namespace starbridge::text {

namespace {

struct Reason {
    int error;
    const char* reading;   // a file being read
    const char* creating;  // a file, folder or socket being created or written
    const char* other;
};

// The failures a person can act on. A row whose reason does not depend on the use says it once.
constexpr Reason Reasons[] = {
    {ENOENT,       "文件不存在",             "所在的文件夹不存在",             "路径中的文件夹不存在"},
    {ENOTDIR,      nullptr,                  nullptr,                          "路径中的某一项不是文件夹"},
    {EACCES,       "没有读取这个文件的权限", "没有在所在文件夹中写入的权限", "没有权限"},
    {EPERM,        "没有读取这个文件的权限", "没有在所在文件夹中写入的权限", "没有权限"},
    {EROFS,        nullptr,                  nullptr,                          "所在的磁盘只能读取，不能写入"},
    {EISDIR,       nullptr,                  nullptr,                          "这是一个文件夹，不是文件"},
    {ENOSPC,       nullptr,                  nullptr,                          "磁盘空间不足"},
    {EDQUOT,       nullptr,                  nullptr,                          "磁盘空间不足"},
    {EFBIG,        nullptr,                  nullptr,                          "文件太大"},
    {ENAMETOOLONG, nullptr,                  nullptr,                          "文件名或路径太长"},
    {ELOOP,        nullptr,                  nullptr,                          "符号链接太多，或者链接指回了自己"},
    {ENXIO,        nullptr,                  nullptr,                          "这是套接字或没有接上的设备，不是文件"},
    {EMFILE,       nullptr,                  nullptr,                          "同时打开的文件太多"},
    {ENFILE,       nullptr,                  nullptr,                          "同时打开的文件太多"},
    {EIO,          nullptr,                  nullptr,                          "读写出错"},
    {EPIPE,        nullptr,                  nullptr,                          "读取输出的程序已经退出"},
    {EBADF,        nullptr,                  nullptr,                          "它已关闭"},
    {EADDRINUSE,   nullptr,                  nullptr,                          "地址已被占用"},
};

}  // namespace

std::string SystemErrorReason(int error, FileUse use)
{
    for (const Reason& known : Reasons) {
        if (known.error != error)
            continue;
        const char* worded = use == FileUse::Reading ? known.reading : use == FileUse::Creating ? known.creating : nullptr;
        return worded ? worded : known.other;
    }
    return "系统错误（错误号 " + std::to_string(error) + "，" + std::strerror(error) + "）";
}

}  // namespace starbridge::text
