<?xml version="1.0" encoding="UTF-8"?>
<!-- Comparative report page of merged reports (data/merged-data.xml): the cases side by side. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>
  <xsl:template match="/">
    <html lang="en">
      <head>
        <meta charset="utf-8"/>
        <title>Merged report</title>
        <link rel="stylesheet" href="assets/css/main.css"/>
      </head>
      <body>
        <section class="wrapper style1">
          <div class="inner">
            <h2 class="major">Merged report</h2>
            <table>
              <thead><tr><th>Case</th><th>Machine type</th><th>Stage</th><th>Report of</th></tr></thead>
              <tbody>
                <xsl:for-each select="//case">
                  <tr>
                    <td><xsl:value-of select="caseName"/></td>
                    <td><xsl:value-of select="machineType"/></td>
                    <td><xsl:value-of select="report/stage"/></td>
                    <td><xsl:value-of select="report/timestamp"/></td>
                  </tr>
                </xsl:for-each>
              </tbody>
            </table>
          </div>
        </section>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
