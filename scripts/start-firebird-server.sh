#!/usr/bin/env bash
# Installs and starts a local Firebird 3 server (for the networked-mode tests) and prints
# the environment the tests need: QOR_TEST_SERVER, QOR_TEST_USER and QOR_TEST_PASSWORD.
# The Debian package cannot start its service in a container, so the guard is started here.
set -euo pipefail

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends firebird3.0-server >/dev/null
fi

if ! (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
  $sudo_cmd /usr/sbin/fbguard -daemon -forever
  for _ in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
    sleep 0.2
  done
fi

password=$($sudo_cmd sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password)
echo "export QOR_TEST_SERVER=localhost"
echo "export QOR_TEST_USER=SYSDBA"
echo "export QOR_TEST_PASSWORD=$password"
